#pragma once

#include <vector>

namespace engine {

/// The live components of one kind, in an order that depends only on what has happened in the game. Each keeps its own
/// place in `indexInList`, so that it leaves in constant time.
template <class T>
class LiveList {
public:
    void Add(T& item)
    {
        item.indexInList = items.size();
        items.push_back(&item);
    }

    void Remove(T& item)
    {
        items.back()->indexInList = item.indexInList;
        items[item.indexInList] = items.back();
        items.pop_back();
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T*> items;
};

} // namespace engine
