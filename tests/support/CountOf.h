#pragma once
// How often an item stands in a list, as an int for the tests' comparisons.
#include <algorithm>
#include <iterator>

namespace kelto::test {

/// How often item appears in list (a container, a string or an array), compared with ==.
template <class List, class Item>
int countOf(const List& list, const Item& item) {
    return static_cast<int>(std::count(std::begin(list), std::end(list), item));
}

} // namespace kelto::test
