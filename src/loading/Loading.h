#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "loading/VersionCheck.h"

namespace jade {

/// Takes a phone through its update behind the loading screen.
class Loading : public Singleton<Loading> {
public:
    /// Calls back once the client is up to date. It never does when a new application is installed instead.
    static void init(Callback<> completeCall);

private:
    void onComplete();
    void onError(const std::string& error, const Callback<>& retry);

    void onApkUpgrade(const InstallerPackage& package);
    void downloadPackage();
    void onPackageProgress(std::int64_t loaded);
    void onPackageError(const std::string& error);
    void install();
    std::string packageName() const;

    Callback<> completeCall_;
    InstallerPackage package_;
};

} // namespace jade
