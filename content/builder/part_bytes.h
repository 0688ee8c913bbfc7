#pragma once

#include "engine/packages/package_writer.h"

/// A part as it travels between the builder's processes.
namespace Quorbel::Builder {

std::string PartToBytes(const PackagePart& part);
PackagePart PartFromBytes(std::string_view bytes);

/// A hash of all that the archive of those parts would hold.
std::string DigestOf(const std::vector<PackagePart>& parts);

}
