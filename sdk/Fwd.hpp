#pragma once

// The kit's classes, for headers that only hold references to them.
class VXManager;
class BaseManager;
class VXDataManager;
class AnalyticsManager;
class SocialSdkManager;
class I18nManager;
class MmpManager;
class MmpBaseManager;
class MmpVendorManager;
class SettingManager;
struct VXConfig;
namespace Vexkit {
class AdsManager;
class ABTestingManager;
class RequestManager;
}  // namespace Vexkit
