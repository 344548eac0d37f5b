#pragma once

#include "Vaskor/Concurrent/ConstSharedArray.h"

#include <functional>
#include <optional>

namespace Vaskor
{

/// A container's cached read-only copy: built at most once between two changes, and shared by all readers.
/// It has no lock of its own: the container holds its lock over every call, so no change can fall between building
/// a snapshot and handing it out.
template <class T>
class SnapshotBuilder
{
public:
    template <class Range, class Projection = std::identity>
    ConstSharedArray<T> GetSnapshot(const Range& items, Projection project = {})
    {
        if (!m_snapshot)
            BuildSnapshot(items, project);
        return *m_snapshot;
    }

    void Clear() { m_snapshot.reset(); }

private:
    template <class Range, class Projection>
    void BuildSnapshot(const Range& items, Projection project)
    {
        std::vector<T> copy;
        copy.reserve(items.size());
        for (const auto& item : items)
            copy.push_back(project(item));
        m_snapshot.emplace(std::move(copy));
    }

    std::optional<ConstSharedArray<T>> m_snapshot;
};

} // namespace Vaskor
