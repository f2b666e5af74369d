// A shown ring that is clicked, dragged and typed at through injected input.
#pragma once
#include <string>

#include "ring_fixture.h"
#include "base/globals.h"

namespace ring {

class InputTest : public RingTest {
protected:
    void TearDown() override {
        RingTest::TearDown();
        vyr::AutoHide = false;
        vyr::DragLocked = false;
        vyr::AnimateFade = false;
        vyr::DockHidden = false;
        vyr::IdleTicks = 0;
        vyr::HoverSlot = -1;
        vyr::MinimizedPosition = 0;
    }

    static std::pair<int, int> Screen(std::pair<int, int> point) {
        return {vyr::WorkArea.left + point.first, vyr::WorkArea.top + point.second};
    }
    // Where the pointer touches no picture of the ring.
    static std::pair<int, int> Empty() { return Screen({5, 5}); }

    platform::WindowHandle Move(std::pair<int, int> at) { return sim::MouseMove(at.first, at.second); }
    platform::WindowHandle Down(std::pair<int, int> at, int button = platform::kButtonLeft) {
        Move(at);
        return sim::MouseDown(button, at.first, at.second);
    }
    platform::WindowHandle Up(std::pair<int, int> at, int button = platform::kButtonLeft) {
        Move(at);
        return sim::MouseUp(button, at.first, at.second);
    }
    void Click(std::pair<int, int> at, int button = platform::kButtonLeft) {
        Down(at, button);
        Up(at, button);
    }
    // Presses on a slot, drags it to `to` and releases there.
    platform::WindowHandle DragSlotTo(int slot, std::pair<int, int> to) {
        Down(Screen(Middle(slot)));
        auto [x, y] = Screen(Middle(slot));
        Move({x + 10, y + 10});
        return Up(to);
    }
    void Key(int keyCode) {
        sim::KeyDown(keyCode);
        sim::KeyUp(keyCode);
    }
    // Slot `slot` becomes a group of `count` members named "Member 1"..; the ring shows it so.
    static void MakeGroup(int slot, int count) {
        using namespace vyr;
        Items[slot].Kind = kKindGroup;
        for (int p = 1; p <= count; ++p) {
            int item = kFirstPoolItem + p;
            Items[item] = {};
            Items[item].Kind = kKindGroupMember;
            Items[item].Title.Set("Member " + std::to_string(p));
            GroupLists[slot].Members[p] = item;
        }
        GroupLists[slot].Count = count;
        IniIconParam();
    }
};

}  // namespace ring
