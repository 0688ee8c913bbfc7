#pragma once

#include "engine/core/vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quorbel {

/// A material's number of this name says that it draws, from behind, a hull round the other parts of its
/// `MeshRenderer`: the hull's vertices lie that far out from theirs along their normals, or up to twice that, those of
/// one place sharing their normal. While those parts are opaque, solid and seen from outside, only the band of the
/// hull's back faces round them that the eye can see past them is sent (see HullRim).
inline constexpr const char* HULL_WIDTH = "_Hull_Width";

/// What can be seen of the back faces of a hull round a model: the hull's vertices lie out from the model's, at most
/// twice `width` along their normals, and those of one place of the model share their normal, so that they lie on one
/// line along it. The model is opaque and drawn with the hull, so of the hull's back faces only a band round its
/// silhouette shows: a ray to the rest passes through the model first, and so through one of its front faces.
///
/// Each closed piece of the hull holds balls that lie wholly inside its model: inside every one of its faces' planes,
/// and farther in from each than the face may lie out from the model. A point inside all of a closed surface's
/// planes lies inside it, since the first face that a ray from outside crosses has the point in front of it; and what
/// lies that far in lies inside the model. Each vertex takes the ball that looks largest from it, and a face whose
/// corners took one ball is hidden where the ray from the eye to each of them, and so to every point of it, passes
/// through that ball. A face of a piece that is open is always drawn, as is one whose corners took no ball or several.
///
/// A closed piece also covers, with the model inside it, every pixel within the outline of what lies inside all the
/// planes of its faces: the ray through one passes into it, and leaves it through one of its back faces, drawn or
/// behind the model.
struct HullRim {
    /// Of a closed piece, what is known to lie inside it: a round one holds the ball about `middle` of `radius`, inside
    /// every plane of its faces; of another, the hull of `count` points from `first` on in `outlinePoints`, the corners
    /// that lie farthest each of many ways, drawn towards the middle by as little as leaves each inside every plane.
    /// The piece lies in the box.
    struct Outline {
        Vec3 low, high, middle;
        float radius = 0;
        uint32_t first = 0, count = 0;
    };

    std::vector<Vec4> balls;    ///< Middles and radii.
    std::vector<int> faceBalls; ///< For each face, the ball that its corners took; -1 for none.
    std::vector<Outline> pieceOutlines;
    std::vector<Vec3> outlinePoints;
    float width = 0; ///< What the rim was found for.

    /// Finds the rim of the faces that the indices give, three a face, over vertices with one normal each.
    void Find(const Vec3* positions, const Vec3* normals, std::span<const int> indices, float width);

    /// A ball as an eye sees it: the way to its middle, and the square of that way's length less the square of its
    /// radius.
    struct Seen {
        Vec3 way;
        float beyond;
    };
    /// The balls as `eye`, a point, sees them, one for each, each `margin` smaller; one that is no larger than that
    /// hides nothing.
    void Look(Vec3 eye, float margin, std::vector<Seen>& seen) const;

    /// Whether the way from the eye to a point passes through the ball before it, as Look saw it: the nearest point
    /// of the ray's line to the ball's middle lies between them, and nearer to the middle than the radius.
    static bool Through(const Seen& ball, Vec3 eye, Vec3 point) {
        const float x = point.x - eye.x, y = point.y - eye.y, z = point.z - eye.z;
        const float along = ball.way.x * x + ball.way.y * y + ball.way.z * z, square = x * x + y * y + z * z;
        return along > 0 && along < square && ball.beyond * square < along * along;
    }
    /// Whether the ray from the eye to each corner of the face passes through its ball.
    bool Hidden(std::span<const Seen> seen, size_t face, Vec3 eye, Vec3 a, Vec3 b, Vec3 c) const {
        const int ball = faceBalls[face];
        return ball >= 0 && Through(seen[size_t(ball)], eye, a) && Through(seen[size_t(ball)], eye, b) &&
               Through(seen[size_t(ball)], eye, c);
    }
};

}
