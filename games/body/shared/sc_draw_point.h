#pragma once

#include "framework/framework.h"

#include <optional>

namespace Quorbel::MyBody {

/// One point of a trail: the mark that shows it.
struct PointInfo {
    Ref<SceneObject> obj;
};

/// Draws a trail behind a finger as a chain of marks, or in line mode as the line through the same points, and takes
/// points off its end again. On an object that has a line renderer. Positions are world units.
class Sc_DrawPoint : public Component {
public:
    /// A new point must lie farther than this from the last one, and nearer than the maximum: a jump is not drawn.
    static constexpr float fMinDistance = 0.05f;
    static constexpr float fMaxDistance = 0.2f;

    Ref<LineRenderer> line;
    Ref<SceneObject> pointObj; ///< The template of a mark.
    /// The marks' scale, as a multiple of the local scale of the top of the trail's hierarchy.
    float fScaleFactor = 100;
    bool isLineMode = false;
    CONTENT_FIELDS(Sc_DrawPoint, pointObj, fScaleFactor, isLineMode)

    void AddPoint(Vec3 pos);
    void RemovePoint(const PointInfo& point);
    /// Removes that point, and always the line's last position: owners remove from the end.
    void RemovePointByIndex(int index);
    int GetPointCount() const { return nPointCount; }
    std::optional<PointInfo> GetPointInfo(int index) const;
    void ChangeLineMode();
    void SetScaleFactor(float factor) { fScaleFactor = factor; }

protected:
    void OnStart() override;

private:
    void DropLastLinePosition();

    List<std::optional<PointInfo>> lstPoint;
    bool m_started = false;
    int nPointCount = 0;
};

}
