#pragma once

#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#include "support/engine_fixture.h"

#include <string>

// A small table: English original texts, a Spanish and an English record, and a German record
// with gaps; the device speaks English unless a test says otherwise.
class TranslationTest : public testsupport::EngineTest {
protected:
    static constexpr const char* kTable = R"({
      "nextStringId": 4,
      "OriginalText": {"languageId": "en", "translations": [
        {"grougId": "g", "stringId": "hello", "translation": "Hello"},
        {"grougId": "g", "stringId": "blank", "translation": ""},
        {"grougId": "g", "stringId": "gap", "translation": "Gap"},
        {"grougId": "g", "stringId": "Mixed", "translation": "Mixed case"}]},
      "Languages": [
        {"languageId": "es", "translations": [
          {"grougId": "g", "stringId": "hello", "translation": "Hola"},
          {"grougId": "g", "stringId": "hello", "translation": "Hola otra vez"}]},
        {"languageId": "en", "translations": [
          {"grougId": "g", "stringId": "hello", "translation": "Hello!"}]},
        {"languageId": "de", "translations": [
          {"grougId": "g", "stringId": "gap", "translation": ""},
          {"grougId": "g", "stringId": "hello", "translation": null}]},
        {"languageId": "hi", "translations": [
          {"grougId": "g", "stringId": "hello", "translation": "नमस्ते"}]}]
    })";

    TranslationTest() { useTable(kTable); }

    // Starts a fresh singleton on the given table text; an empty text means no table at all.
    Translation& useTable(const std::string& json) {
        Translation::DestroyInstance();
        platform::files::remove(dataDir() + "/languages.json");
        if (!json.empty()) {
            platform::files::writeAtomic(dataDir() + "/languages.json", json);
        }
        platform::Assets::instance().setRoot(dataDir());
        return Translation::GetInstance();
    }
    void deviceLanguage(platform::SystemLanguage language) {
        backend.headlessDevice().language = language;
    }
    Translation& tr() { return Translation::GetInstance(); }
};
