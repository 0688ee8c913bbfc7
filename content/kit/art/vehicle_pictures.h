#pragma once

#include "content/kit/art/coloring.h"

#include <string>
#include <vector>

/// The kit's vehicles drawn flat, from the side, with their fronts to the left, for colouring pages and any picture of
/// one. Each looks like the vehicle of the same name in 3D (models/vehicles.h): its colours, its stripes, its light
/// bar, ladder, bin, arm or blade.
namespace Quorbel::Kit::VehiclePictures {

/// "car", "school_bus", "fire_truck", "police_car", "ambulance", "excavator", "bulldozer", "mail_truck",
/// "garbage_truck" and "helicopter".
const std::vector<std::string>& Names();
/// A colouring page of 16 by 9: the vehicle on a road, under a sky with the sun and a cloud, in its colours or left
/// white between the same lines. Throws on an unknown name.
Art Page(const std::string& name, bool colored);
/// The vehicle alone in its colours, outlined, in a frame of 16 by 9 with its wheels on y = -2.7.
Art Side(const std::string& name);

}
