// The update server's tooling. See docs/updates.md.

#include "Config.h"
#include "engine/core/Failure.h"
#include "engine/io/FileSource.h"
#include "engine/io/Files.h"
#include "engine/io/Signature.h"
#include "loading/VersionCheck.h"
#include "publish/Site.h"

#include <CLI/CLI.hpp>

namespace {

using namespace jade;
namespace fs = std::filesystem;

// This path is looked up after the overlays are merged in, so an overlay that holds the same path
// supplies the server list.
constexpr std::string_view shippedServerList = "excel/Server.table";

// All subcommands share one set of options, and each fills just the fields it registers, so the
// rest keep their defaults. Two fields change meaning with the command: `folder` is the site, or
// for "keys" the place for the key pair; `package` is a file for "installer" and a folder for
// "ship".
struct Options {
    fs::path folder;
    fs::path keyFile;
    std::string track = VersionCheck::defaultTrack;
    std::vector<fs::path> overlays;
    fs::path serverList;
    std::vector<fs::path> announcements;
    fs::path package;
    std::string version;
};

std::string contentOf(const fs::path& file) {
    auto content = files::read(file);
    ensure(content, "cannot read {}", file.string());
    return std::move(*content);
}

// The key file's text goes in whole, with the line end that makeKeys puts after the key.
Site siteOf(const Options& options) {
    return {options.folder, contentOf(options.keyFile)};
}

// Only the private key's presence stops the command; a lone public.key is overwritten.
void makeKeys(const Options& options) {
    const fs::path privateFile = options.folder / "private.key";
    const fs::path publicFile = options.folder / "public.key";
    // Clients that trust the old key would accept nothing ever again.
    ensure(!fs::exists(privateFile), "{} exists already", privateFile.string());

    const auto keys = Signature::makeKeyPair();
    // The public key goes first. Should the second write fail, no private.key exists and the
    // command can be run again; the other way round, a leftover private.key would block the rerun
    // while its public half was never saved.
    auto error = files::replace(publicFile, keys.publicKey + "\n", /*isPrivate=*/false);
    if (!error) error = files::replace(privateFile, keys.privateKey + "\n");
    ensure(!error, "cannot write to {}: {}", options.folder.string(), error.message());
    fmt::print("Keep {} secret. Give the clients {} as UPDATE_PUBLIC_KEY.\n", privateFile.string(),
               publicFile.string());
}

// The order matters: files, server list and announcements are in place before the track's check
// tells devices to update. If a step throws, the check keeps its former content.
void publishFiles(const Options& options) {
    // The built resources are overlaid in memory, so the built folder itself stays as it is.
    // Overlays apply in the order given, and for a path that two of them hold, the later one wins.
    MemorySource package(FileSource::package());
    for (const fs::path& folder : options.overlays)
        for (const std::string& file : FolderSource({folder}).filesBelow(""))
            package.files[file] = contentOf(folder / file);

    const Site site = siteOf(options);
    const auto changes = site.publishFiles(package);
    // A list named on the command line goes before the one in the package. With neither, nothing
    // is written and the site keeps the list it has.
    const auto servers =
        options.serverList.empty() ? package.read(shippedServerList) : contentOf(options.serverList);
    if (servers) site.publishServerList(*servers);
    // The file name without its last extension is the channel: 12.txt is published for channel 12.
    for (const fs::path& file : options.announcements)
        site.publishAnnouncement(file.stem().string(), contentOf(file));
    site.publishCheck(options.track, {VersionCheck::Outcome::Update});
    fmt::print("{} of {} files changed. The track '{}' updates its files.\n", changes.changed, changes.files,
               options.track);
}

void publishInstaller(const Options& options) {
    siteOf(options).publishInstaller(options.track, options.version, contentOf(options.package));
    fmt::print("The track '{}' installs version {}.\n", options.track, options.version);
}

// This replaces only the track's check; the manifest and the published files stay as they are.
void publishStart(const Options& options) {
    siteOf(options).publishCheck(options.track, {VersionCheck::Outcome::Start});
    fmt::print("The track '{}' starts at once.\n", options.track);
}

// Shipping reads the site and signs nothing, so this command asks for no key.
void ship(const Options& options) {
    Site(options.folder, {}).shipInto(options.package);
    fmt::print("{} holds the release.\n", options.package.string());
}

// The callbacks hold a reference to `options`, because its fields are filled during parsing, long
// after the commands are registered here. The caller must keep it alive until parsing is over.
void describe(CLI::App& app, Options& options) {
    const auto command = [&](const char* name, const char* description, void (*run)(const Options&)) {
        return app.add_subcommand(name, description)->callback([run, &options] { run(options); });
    };
    // Adds what the commands that sign have in common, and returns the subcommand so that its own
    // options can follow.
    const auto signing = [&](CLI::App* sub) {
        sub->add_option("site", options.folder, "The folder that the web server serves")->required();
        sub->add_option("--key", options.keyFile, "The private key")->required()->check(CLI::ExistingFile);
        sub->add_option("--track", options.track, "The update track")->capture_default_str();
        return sub;
    };

    command("keys", "Make a key pair", makeKeys)
        ->add_option("folder", options.folder, "Where private.key and public.key go")
        ->required();

    auto* files = signing(command("files", "Publish the built resources; the track updates", publishFiles));
    files->add_option("--overlay", options.overlays, "A folder whose files replace or join the built ones")
        ->check(CLI::ExistingDirectory);
    files->add_option("--server-list", options.serverList, "The server list, in place of the shipped table")
        ->check(CLI::ExistingFile);
    files->add_option("--announcement", options.announcements, "A channel's announcement, named CHANNEL.txt")
        ->check(CLI::ExistingFile);

    auto* installer = signing(
        command("installer", "Publish an application package; the track installs it", publishInstaller));
    installer->add_option("--package", options.package, "The package")->required()->check(CLI::ExistingFile);
    installer->add_option("--version", options.version, "Its version")->required();

    signing(command("start", "Let the track start without looking for changed files", publishStart));

    auto* shipping = command("ship", "Copy the release into a package that starts without an update", ship);
    shipping->add_option("site", options.folder, "The published folder")->required();
    shipping->add_option("--into", options.package, "The package's folder of generated resources")
        ->required();
}

} // namespace

// Failures of a command arrive in the handler below as exceptions and end with one line on stderr
// and a failure code.
int main(int argc, char** argv) try {
    const Context context;
    Options options;
    CLI::App app("Turns the built resources into a folder that any static web server can serve.");
    // Subcommands inherit the fallthrough setting when they are created, so it must be set before
    // `describe`. It lets --set stand after the subcommand's name as well as before it.
    app.require_subcommand(1)->fallthrough();
    // The option may be repeated, and each assignment goes to Config in turn. That happens before
    // the chosen command runs, so the file names it asks Config for follow these settings.
    app.add_option("--set", "NAME=VALUE: a setting that the clients run with, where it changes a file's name")
        ->take_all()
        ->each([](const std::string& assignment) { Config::instance().set(assignment); });
    describe(app, options);
    // The chosen command runs inside this macro, at the end of parsing. On a usage error or a
    // request for help, the macro returns from main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "publish: %s\n", error.what());
    return EXIT_FAILURE;
}
