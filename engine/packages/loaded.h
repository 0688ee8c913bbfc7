#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

#include <string>

namespace Quorbel {

/// The failure of an operation on a label or key that the catalogue does not know.
class UnknownKeyError : public Error {
public:
    explicit UnknownKeyError(const std::string& key) : Error("No content has the label or key \"" + key + "\"") {}
};

/// Keeps a loaded asset in memory until it is released. After that the asset lives only while others refer to it.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(Ref<Object> asset) : m_asset(std::move(asset)) {}

    bool IsValid() const { return static_cast<bool>(m_asset); }
    void Release() { m_asset = {}; }

private:
    Ref<Object> m_asset;
};

[[noreturn]] void ThrowWrongAssetType(const Ref<Object>& asset, const std::string& key);

/// `asset` as a `T`; throws an `Error` that names the key when it is something else.
template <class T>
Ref<T> LoadedAs(const Ref<Object>& asset, const std::string& key) {
    Ref<T> typed = asset.template As<T>();
    if (!typed)
        ThrowWrongAssetType(asset, key);
    return typed;
}

}
