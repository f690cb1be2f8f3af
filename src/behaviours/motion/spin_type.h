#pragma once

#include <boost/describe.hpp>

/// How a flying piece turns.
enum class SpinType {
    NONE,
    ROTATE, ///< About z, at a constant rate.
    FOLLOW, ///< Its +x faces the way it flies.
};
BOOST_DESCRIBE_ENUM(SpinType, NONE, ROTATE, FOLLOW)
