#pragma once

#include "framework/framework.h"

namespace Quorbel::ColoringBook {

/// What every picture is coloured with.
class ColoringCommonData : public Asset {
public:
    List<Ref<Texture>> m_glitterList; ///< One for each item of its panel, as are the patterns.
    List<Ref<Texture>> m_patternList;
    Ref<Texture> m_whiteBoardTex; ///< The blank page, whose size is the painting's.
    Ref<Texture> m_alphaMask;
    CONTENT_FIELDS(ColoringCommonData, m_glitterList, m_patternList, m_whiteBoardTex, m_alphaMask)

    CHECKED_GETTER(GetGlitterList, m_glitterList, "[Exception] coloring glitter list is empty or null")
    CHECKED_GETTER(GetPatternList, m_patternList, "[Exception] coloring pattern list is empty or null")
    CHECKED_GETTER(GetWhiteBoard, m_whiteBoardTex, "[Exception] coloring white board is null")
    CHECKED_GETTER(GetAlphaMask, m_alphaMask, "[Exception] coloring alpha mask is null")
};

/// One picture.
class ColoringData : public Asset {
public:
    std::string m_coloringName;
    Ref<Texture> m_coloredTex;
    Ref<Texture> m_lineTex; ///< Transparent between the lines.
    CONTENT_FIELDS(ColoringData, m_coloringName, m_coloredTex, m_lineTex)

    CHECKED_GETTER(GetColoringName, m_coloringName, "[Exception] coloring name is null or empty")
    CHECKED_GETTER(GetColoredTex, m_coloredTex, "[Exception] coloring colored texture is null")
    CHECKED_GETTER(GetLinedTex, m_lineTex, "[Exception] coloring line texture is null")
};

}
