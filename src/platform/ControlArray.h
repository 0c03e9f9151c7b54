#pragma once

#include <array>
#include <cstddef>

// A designed control array: members keep their designed indexes, and the
// indexes a sparse array lacks hold nullptr.
template <class T, std::size_t N> class ControlArray
{
public:
    ControlArray() { m_items.fill(nullptr); }
    T *operator()(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < N ? m_items[index] : nullptr;
    }
    T *&at(int index) { return m_items.at(static_cast<std::size_t>(index)); }
    static constexpr int size() { return static_cast<int>(N); }

private:
    std::array<T *, N> m_items;
};
