// Rearranging the ring and the groups: moving a slot among the movable slots or a member within
// its list, and removing items. A ring slot's record, member list and cached pictures always
// travel together.
#pragma once
#include <cstdint>

namespace vyr {

enum PosType : int {
    kMoveUp = 3,
    kMoveDown = 4,
    kMoveTop = 5,
    kMoveBottom = 6,
};

// Moves the entry CurItem/CurGroup/CurPosition name: a ring slot (CurItem == CurGroup) among slots
// 4..IconQuantity, or member CurPosition of CurGroup's list. A move past either end, a fixed or
// out-of-range slot, a position that does not hold CurItem or an empty list moves nothing. The
// item file is saved whatever happened.
void ChangePosition(int posType);
// 0: column exNo1 takes column exNo2's pictures (exNo2 is left empty; every caller fills it next).
// 1: column exNo1's pictures are kept aside. 2: the kept pictures go into column exNo1.
// Swapping a and b is (a, 0, 1), (a, b, 0), (b, 0, 2). No picture is made or freed.
void ExchangeCache(int exNo1, int exNo2, int isExchange);
// Deletes a ring shortcut (the slot turns blank), a group with its members (asked first unless
// noAsk), a member, or the All Programs group's members (asked first unless noAsk; the group
// stays). 0 when the user declined, else 1. Repainting and saving are the caller's.
std::int16_t RemoveItem(int item, bool noAsk);
// Takes the item out of the first group list (slots 3..36) that holds it and deletes it.
void RemoveMember(int item);

}  // namespace vyr
