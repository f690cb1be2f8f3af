#include "core/touch/id_data_list.h"

#include <algorithm>

int IdDataList::GetIndex(int id) const {
    const auto found = std::ranges::find(list, id, &IdData::id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

float IdDataList::GetTime(int id) const {
    const int index = GetIndex(id);
    return index < 0 ? -1 : list[index].time;
}

std::vector<IdData> IdDataList::Compare(std::vector<IdData> idds) const {
    std::erase_if(idds, [this](const IdData& press) { return GetIndex(press.id) >= 0; });
    return idds;
}

void IdDataList::Add(int id, float time) {
    if (GetIndex(id) < 0)
        list.push_back({id, time});
}

void IdDataList::Add(const std::vector<IdData>& idds) {
    for (const IdData& press : idds)
        Add(press.id, press.time);
}

void IdDataList::Remove(int id) {
    std::erase_if(list, [id](const IdData& press) { return press.id == id; });
}

void IdDataList::Remove(const std::vector<IdData>& idds) {
    for (const IdData& press : idds)
        Remove(press.id);
}

void IdDataList::RemoveAtTime(float time) {
    std::erase_if(list, [time](const IdData& press) { return press.time < time; });
}
