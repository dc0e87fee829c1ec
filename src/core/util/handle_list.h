/*
 * Tells whether a list of handles refers to one particular object, comparing addresses and not
 * contents.
 */
#pragma once

#include "engine/scene/handle.h"

#include <algorithm>
#include <vector>

namespace scrimo {

template <class T> bool Holds(const std::vector<Handle<T>>& list, const T& entity) {
    return std::ranges::find(list, &entity, &Handle<T>::Get) != list.end();
}

} // namespace scrimo
