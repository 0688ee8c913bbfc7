#pragma once

#include <string>

/// Where things are when the host does not say. The content is found from the library's own file, so that a build tree
/// and an installation both work wherever they are moved.
namespace Quorbel::DefaultPlaces {

std::string ContentUrl();
std::string BuiltinPackage();
/// The key material of the enciphered tables, from the file "table.key" beside the built-in package; empty without it.
std::string TableKey();
/// "quorbel" in the user's XDG data folder; empty for a user without a home.
std::string DataFolder();

}
