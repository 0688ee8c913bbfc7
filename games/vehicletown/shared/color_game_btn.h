#pragma once

#include "framework/framework.h"

#include <optional>

namespace Quorbel::VehicleTown {

/// A colour button of the colouring page. It sits as the first child of a cell in a tool's list, and the cells are
/// the children of its grandparent. The chosen one stands 50 higher than the rest.
///
/// A colour code is six hexadecimal digits without "#" (spray and paint), the empty string (paint: the vehicle's own
/// colours) or the number of a glitter pattern.
class ColorGameBtn : public Component {
public:
    /// The last code chosen for each tool, for the whole run of the library; unset until one is.
    static inline PerRun<std::optional<std::string>> curColorCodeSpray, curColorCodeGlitter, curColorCodePaint;

    Vec3 oldPos; ///< Where it stood at first.
    CONTENT_FIELDS(ColorGameBtn)
    CONTENT_METHODS(ColorGameBtn, SelectSpray, SelectGlitter, SelectPaint)

    // Bound to the button's click, with its code. The code already chosen for the tool does nothing.
    void SelectSpray(std::string code);
    void SelectGlitter(std::string code);
    void SelectPaint(std::string code);
    /// Every button of the same list back where it stood at first.
    void BtnPosRefresh();

protected:
    void OnCreate() override;

private:
    /// Remembers the code and raises this button; false for the code already chosen.
    bool Choose(std::optional<std::string>& chosen, const std::string& code);
};

}
