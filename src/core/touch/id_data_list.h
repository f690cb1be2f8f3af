#pragma once

#include <vector>

/// One press.
struct IdData {
    int id = 0;     ///< Of the object pressed; 0 when the press hit nothing.
    float time = 0; ///< Game time of the press.

    bool operator==(const IdData&) const = default;
};

/// Presses in the order of their arrival, at most one for each id.
class IdDataList {
public:
    /// -1 for an id that is not listed.
    int GetIndex(int id) const;
    /// -1 for an id that is not listed.
    float GetTime(int id) const;
    std::vector<IdData> GetList() const { return list; }
    int Count() const { return static_cast<int>(list.size()); }
    /// Those of `idds` whose id is not in this list.
    std::vector<IdData> Compare(std::vector<IdData> idds) const;

    /// An id that is listed already keeps its own time.
    void Add(int id, float time);
    void Add(const std::vector<IdData>& idds);
    void Remove(int id);
    void Remove(const std::vector<IdData>& idds);
    /// Drops the presses made before `time`.
    void RemoveAtTime(float time);
    void Clear() { list.clear(); }

private:
    std::vector<IdData> list;
};
