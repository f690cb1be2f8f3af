#pragma once

#include "app/content.h"
#include "core/stores/json_store.h"
#include "services/ads/banner.h"
#include "support/hand.h"
#include "support/scratch_folder.h"
#include "support/stage.h"
#include "support/web_server.h"

/// A test whose resource server is a real one, and hands out the samples of content/resources/.
class SampleServerTest : public testing::Test {
protected:
    static inline const std::string base = "resources/org.example.bramblenuts/";

    SampleServerTest() { configure(""); }

    void configure(const std::string& moreSettings) {
        writeFile("settings.yaml", "resourceServer: " + server.address() + "\n" + moreSettings);
    }

    static std::string sample(const std::string& path) {
        return Resources::readFile(Content::folder() / "resources" / path).value();
    }

    /// Returns its address.
    std::string serveSample(const std::string& path) {
        server.serve(base + path, sample(path));
        return server.address(base + path);
    }

    /// Starts the game's services with that advertising configuration.
    void startWith(const RecordAds& ads) {
        const std::string json = writeJson(Stored::fromRecord(ads), StoredForm::scrambled);
        server.serve(base + "org.example.bramblenuts.jads", Scramble::EncodeString(json));
        ObjBase::initROOT();
        ASSERT_TRUE(hand.waitUntil([] { return BANNER::providers.has_value(); }));
    }

    WebServer server;
    Hand hand;
};
