#pragma once

#include <typeinfo>

namespace Quorbel {

class DataTypeUtils {
public:
    static bool CmpType(const std::type_info& orginType, const std::type_info& cmpType) { return orginType == cmpType; }

    /// The integers of 8 to 64 bits, and the 128-bit integer that stands in for an exact decimal.
    static bool IsNumbericType(const std::type_info& type) {
        return IsOneOf<signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long, long long,
                       unsigned long long, __int128_t>(type);
    }

    static bool IsPrecisionType(const std::type_info& type) { return IsOneOf<float, double>(type); }

private:
    template <class... Types>
    static bool IsOneOf(const std::type_info& type) {
        return (CmpType(type, typeid(Types)) || ...);
    }
};

}
