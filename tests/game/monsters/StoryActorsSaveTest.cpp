// The story and tutorial actors read back from their saved text show the same looks as when they were
// made: every clip under its key, with the same frames at the same pace (held frames included).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Display.h"
#include "plat/Serial.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

TEST(StoryActorsSave, EachKindShowsTheSameLooksAfterLoading) {
    using A = ActorType;
    for (A kind : {A::Argo, A::Cover, A::Chaunko, A::ChaseChaunko, A::King, A::Jester, A::QuillshActor, A::SleepyRat,
                   A::NotAsSleepyRat}) {
        SCOPED_TRACE(name(kind));
        Scenario s(". .K");
        auto actor = ActorFactory::newActor(kind, s.tile(0, 0));
        std::string error;
        auto back = std::dynamic_pointer_cast<Monster>(
            plat::SerialReader::unserialize(plat::SerialWriter::serialize(*actor, &error), &error));
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->currentClip, actor->currentClip);
        ASSERT_TRUE(back->movieClips);
        EXPECT_EQ(back->movieClips->size(), actor->movieClips->size());
        for (const auto& [key, clip] : *actor->movieClips) {
            ASSERT_TRUE(back->movieClips->count(key)) << key;
            EXPECT_EQ(back->movieClips->at(key)->numFrames(), clip->numFrames()) << key;
            EXPECT_DOUBLE_EQ(back->movieClips->at(key)->totalTime(), clip->totalTime()) << key;
        }
    }
}
