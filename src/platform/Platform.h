#pragma once

#include <QString>

class Audio;
class Device;
class KeyStore;
class PageBridge;
class SocialNetwork;
class StoreBilling;
class TimeSource;

/// Everything the client needs from the system it runs on. A port fills these in; they outlive the client.
struct Platform {
    Device& device;
    TimeSource& time;
    Audio& audio;
    KeyStore& keyStore;
    SocialNetwork& socialNetwork;
    QString applicationDir;               ///< read-only; holds "assets"
    QString storageDir;                   ///< private to this application
    StoreBilling* storeBilling = nullptr; ///< null where there is no app store
    PageBridge* pageBridge = nullptr;     ///< null unless a web page hosts the client
};
