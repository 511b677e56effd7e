/*
 * Lets a component destroy itself, its object or its parent from within each of eight hooks, and
 * checks that the scene gets through it. Doomed calls its deed inside Pass and then carries on to
 * the end of the hook, while Bystander shows that the other components keep ticking. The hooks
 * write to a list owned by the test, which can still be read when the component is gone.
 */
#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "support/frames.h"

// These go on using their own memory after the deed, which the address sanitizer would report.

namespace {

using Deed = void (*)(Component& self);

constexpr Deed Deeds[] = {
    [](Component& self) { self.Destroy(); },
    [](Component& self) { self.object->Destroy(); },
    [](Component& self) { self.object->Parent()->Destroy(); },
};

/// Does its deed in one of its hooks, and notes each hook as it returns.
struct Doomed : Component {
    Doomed(std::string fatalHook, Deed deed, std::vector<std::string>& calls)
        : fatalHook(std::move(fatalHook)), deed(deed), calls(calls) {}

    void OnCreate() override { Pass("create"); }
    void OnActivate() override { Pass("activate"); }
    void OnBegin() override {
        // Started before the deed can happen, so a component that dies in this hook leaves a
        // routine that must not go on.
        Start(Outer());
        Pass("begin");
    }
    void Tick() override { Pass("tick"); }
    void LateTick() override { Pass("late"); }
    void DrawImmediateGui() override { Pass("gui"); }
    void OnPauseChanged(bool) override { Pass("pause"); }
    void OnTeardown() override { calls.push_back("teardown"); }

    Routine Outer() {
        co_await Inner();
        calls.push_back("after the routine");
    }

    // Waits once, so the deed strikes while a routine is being resumed and another is waiting for
    // it. The second wait must never end if the deed was done here, or "after the routine" would
    // be noted.
    Routine Inner() {
        const std::string local = "routine, with a name long enough for the heap";
        co_await NextFrame{};
        Pass("routine");
        EXPECT_TRUE(local.starts_with("routine"));
        co_await NextFrame{};
    }

    void Pass(const std::string& hook) {
        // The deed comes first and the note second. Teardown runs within the deed, so the list has
        // to end with "teardown" and then the fatal hook.
        if (hook == fatalHook) deed(*this);
        calls.push_back(hook);
    }

    std::string fatalHook;
    Deed deed;
    std::vector<std::string>& calls;
};

struct Bystander : Component {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST(SelfDestruction, IsSafeInEveryHookAndRoutineAndNothingRunsAfterIt) {
    // The routine's turn comes in the second frame and the other hooks have theirs in the first,
    // which leaves frames over in which a leftover call would show.
    constexpr int Frames = 4;
    for (const char* hook :
         {"create", "activate", "begin", "tick", "routine", "late", "gui", "pause"}) {
        for (const Deed deed : Deeds) {
            SCOPED_TRACE(hook);
            std::vector<std::string> calls;
            // The third deed needs a parent to destroy.
            Object* carrier = Object::Create("Carrier", Object::Create("Parent"));
            const Ref<Doomed> doomed = carrier->Add<Doomed>(hook, deed, calls);
            const Bystander* bystander = Object::Create("Bystander")->Add<Bystander>();

            for (int frame = 0; frame < Frames; ++frame) {
                RunFrames();
                Scene::DrawImmediateGui();
                Scene::NotifyPause(true);
            }
            EXPECT_FALSE(doomed);
            // Must stop the test, because the next check steps back two places from the end.
            ASSERT_GE(calls.size(), 2u);
            EXPECT_THAT(std::vector(calls.end() - 2, calls.end()),
                        testing::ElementsAre("teardown", hook));
            // One tick a frame: a component that vanishes in mid-frame may not make another miss
            // its turn or have it twice.
            EXPECT_EQ(bystander->ticks, Frames);
            Scene::Close();
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
