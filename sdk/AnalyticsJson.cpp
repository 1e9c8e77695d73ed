/*
 * Turns the session report's records into JSON text. Write builds the top-level object from an
 * AppData and nests the open session in it through Session, which in turn calls the small builders
 * for the vendor block, the games and the four ad lists. Values are built from the inside out and
 * handed to their parent, and the text is produced once, at the end. The functions only read the
 * records and keep no state between calls; the vendor's name is passed down because it forms part
 * of two keys.
 */
#include "sdk/AnalyticsJson.hpp"

namespace AnalyticsJson {
namespace {

// Keeps unset apart from empty: no value gives a null, while a text that was set but has no
// characters still goes out as a string.
engine::JsonValue Text(const std::optional<std::string>& text) {
    return text ? engine::JsonValue::MakeString(*text) : engine::JsonValue();
}

engine::JsonValue Int(int32_t value) { return engine::JsonValue::MakeInt(value); }

engine::JsonValue Ad(const AdData& ad) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.Set("revenue", engine::JsonValue::MakeFloat(ad.revenue));
    json.Set("country_code", Text(ad.country_code));
    json.Set("currency", Text(ad.currency));
    json.Set("network_name", Text(ad.network_name));
    json.Set("ad_unit_id", Text(ad.ad_unit_id));
    json.Set("network_placement", Text(ad.network_placement));
    json.Set("placement", Text(ad.placement));
    json.Set("creative_id", Text(ad.creative_id));
    return json;
}

// Keeps the order of the records. An empty list gives an empty array, not null, so the key always
// holds an array.
engine::JsonValue Ads(const std::vector<AdData>& ads) {
    engine::JsonValue json = engine::JsonValue::MakeArray();
    for (const AdData& ad : ads) {
        json.Push(Ad(ad));
    }
    return json;
}

engine::JsonValue Vendor(const MmpVendorData& vendor, std::string_view vendorName) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.Set("is_init", engine::JsonValue::MakeBool(vendor.is_init));
    json.Set("advertising_id", Text(vendor.advertising_id));
    json.Set("ad_network", Text(vendor.ad_network));
    json.Set("campaign_id", Text(vendor.campaign_id));
    json.Set("campaign_name", Text(vendor.campaign_name));
    json.Set("site_id", Text(vendor.site_id));
    json.Set("referrer", Text(vendor.referrer));
    json.Set("deferred_deeplink_url", Text(vendor.deferred_deeplink_url));
    // The key depends on the vendor: the name "abc" gives "clicked_abc_link". Session must
    // therefore pass the same name it uses for the block's own key.
    json.Set("clicked_" + std::string(vendorName) + "_link", engine::JsonValue::MakeBool(vendor.clicked_link));
    json.Set("is_first_session", engine::JsonValue::MakeBool(vendor.is_first_session));
    return json;
}

engine::JsonValue Game(const GameData& game) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.Set("level", Int(game.level));
    // The level's data is passed as text, so the default "{}" goes out as a two-character string
    // and not as a nested object.
    json.SetString("data", game.data);
    json.SetString("status", game.status);
    json.Set("playtime", Int(game.playtime));
    return json;
}

}  // namespace

engine::JsonValue Session(const SessionData& s, std::string_view vendorName) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.Set("key", Text(s.key));
    json.Set("is_first", engine::JsonValue::MakeBool(s.is_first));
    json.Set("is_consent_flow_shown", engine::JsonValue::MakeBool(s.is_consent_flow_shown));
    json.Set("consent_flow_status", Int(s.consent_flow_status));
    json.Set("nb_start", Int(s.nb_start));
    json.Set("nb_win", Int(s.nb_win));
    json.Set("nb_lose", Int(s.nb_lose));
    json.Set("playtime", Int(s.playtime));
    json.Set("time_load", Int(s.time_load));
    json.Set("time_no_ads", Int(s.time_no_ads));
    json.Set("time_ads", Int(s.time_ads));
    json.Set("fps", Int(s.fps));
    json.Set("fps_no_ads", Int(s.fps_no_ads));
    json.Set("fps_ads", Int(s.fps_ads));
    json.Set("app_tracking_status", Text(s.app_tracking_status));
    json.Set("push_notif_status", Text(s.push_notif_status));
    // The vendor's name is itself the key here, beside the fixed ones, so it must not equal any of
    // them, such as "mmp". Without vendor data the key is still written, with null.
    json.Set(vendorName, s.vendor ? Vendor(*s.vendor, vendorName) : engine::JsonValue());
    json.Set("bundleID", Text(s.bundleID));
    json.Set("mmp", Text(s.mmp));
    json.Set("mediation", Text(s.mediation));
    json.Set("installerName", Text(s.installerName));
    json.Set("subplatform", Text(s.subplatform));
    engine::JsonValue events = engine::JsonValue::MakeObject();
    // Event names become keys directly. The map holds each name once and yields them in sorted
    // order, so two entries cannot collide.
    for (const auto& [name, count] : s.events) {
        events.Set(name, Int(count));
    }
    json.Set("events", std::move(events));
    engine::JsonValue games = engine::JsonValue::MakeArray();
    for (const GameData& game : s.games) {
        games.Push(Game(game));
    }
    json.Set("games", std::move(games));
    json.Set("ads_interstitial", Ads(s.ads_interstitial));
    json.Set("ads_rewarded", Ads(s.ads_rewarded));
    json.Set("ads_banner", Ads(s.ads_banner));
    json.Set("ads_inapp", Ads(s.ads_inapp));
    return json;
}

std::string Write(const AppData& app, std::string_view vendorName) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.Set("device_key", Text(app.device_key));
    json.Set("device_platform", Int(app.device_platform));
    json.Set("device_advertising_id", Text(app.device_advertising_id));
    json.Set("device_model", Text(app.device_model));
    json.Set("device_os_version", Text(app.device_os_version));
    json.Set("device_memory_size", Int(app.device_memory_size));
    json.Set("device_processor_count", Int(app.device_processor_count));
    json.Set("device_processor_frequency", Int(app.device_processor_frequency));
    json.Set("device_processor_type", Text(app.device_processor_type));
    json.Set("game_key", Text(app.game_key));
    json.Set("game_version", Text(app.game_version));
    json.Set("game_ab_testing", Text(app.game_ab_testing));
    json.Set("sdk_version", Text(app.sdk_version));
    // The session is only read through the pointer and stays owned by the AppData. With no open
    // session the key is written with null, and the device and game fields still go out.
    json.Set("session", app.session ? Session(*app.session, vendorName) : engine::JsonValue());
    return json.Dump();
}

}  // namespace AnalyticsJson
