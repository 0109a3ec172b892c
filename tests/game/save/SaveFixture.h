/*
 * Puts the code under test on a store that a test can read and change directly. SetUp gives a
 * TestStores to plat::LocalStore, which then owns it, and keeps only a raw pointer, so both sides
 * work on one object. Trace lines land in `traces` through a sink bound to the fixture; TearDown
 * takes out both sink and backend, so that neither stays in use after the test.
 */
#pragma once
// Shared set-up of the save tests: stores in memory (with writes that can be
// made to fail and a count of writes), recorded audio, fresh managers and
// registry.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>

#include "core/Registry.h"
#include "plat/Audio.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "progress/KeltoProgressManager.h"
#include "save/KeltoVersionManager.h"
#include "save/MetaGameManager.h"
#include "progress/SavedClasses.h"
#include "save/SerializationManager.h"
#include "sound/SoundManager.h"

namespace kelto::test {

/// Memory stores; writes to the names in `refuse` fail as a full disk would (or with `refuseErrno`).
class TestStores : public plat::StoreBackend {
public:
    std::map<std::string, std::string> texts;
    std::set<std::string> refuse;
    int refuseErrno = ENOSPC;
    int writes = 0;

    // Gives the same value even after a successful write, so it means something only once write
    // has returned false.
    int lastWriteErrno() const override { return refuseErrno; }

    // The status tells a missing name from an empty text: a name stored as an empty string gives
    // Ok and an empty string, not nullopt.
    std::optional<std::string> read(const std::string& name, plat::StoreStatus& status) override {
        auto it = texts.find(name);
        if (it == texts.end()) {
            status = plat::StoreStatus::NeverWritten;
            return std::nullopt;
        }
        status = plat::StoreStatus::Ok;
        return it->second;
    }
    bool write(const std::string& name, const std::string& text) override {
        // Refusal comes before the count and the store, so a refused write leaves the earlier text
        // and `writes` as they were.
        if (refuse.count(name)) return false;
        ++writes;
        texts[name] = text;
        return true;
    }
    bool erase(const std::string& name) override {
        texts.erase(name);
        return true;
    }
};

class SaveTest : public ::testing::Test {
protected:
    TestStores* stores = nullptr;
    std::vector<std::string> traces;

    void SetUp() override {
        auto s = std::make_unique<TestStores>();
        // Must be taken before the move below, which leaves s null.
        stores = s.get();
        plat::LocalStore::setBackend(std::move(s));
        plat::Audio::setBackend(plat::Audio::makeRecorder());
        plat::Audio::clearRecorded();
        plat::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        Registry::resetAll();
        registerSavedClasses();
        SoundManager::resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
        SerializationManager::getInstance();
    }
    void TearDown() override {
        Registry::resetAll();
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
        plat::Trace::resetSink();
        // LocalStore owned the TestStores, so `stores` must not be used from here on.
        plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
    }
    bool traced(const std::string& part) const {
        for (const auto& t : traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace kelto::test
