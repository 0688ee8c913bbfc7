/*
 * Turns the command line, and a configuration file if one is named, into an Options object, and
 * that object into the settings that the library starts with. Parse binds the options to the
 * members, so parsing fills them in directly; the size and the key file go through checking
 * functions first. The mode follows from the subcommand and later decides several of the settings,
 * so Settings is meant to be called after a Parse that gave no exit code.
 */
#include "apps/options.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace Quorbel::Desktop {
namespace {

constexpr int LARGEST_SIDE = 8192;

constexpr std::streamsize LARGEST_KEY_FILE = 1024;

// Asks for 1024 bytes at once and expects to meet the end of the file before that, so 1023 bytes
// is the longest file accepted. Spaces and line ends are cut from the end only: a file holding
// "abc" and a line feed gives "abc", while leading and inner ones stay part of the key.
std::string ReadKey(const std::string& path) {
    std::ifstream file(path);
    std::string key(LARGEST_KEY_FILE, '\0');
    file.read(key.data(), LARGEST_KEY_FILE);
    if (file.bad() || (!file.eof() && file.gcount() == LARGEST_KEY_FILE) || !file.is_open())
        throw CLI::ValidationError("--table-key-file", "expected a readable file of key material");
    key.resize(std::size_t(file.gcount()));
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold.
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
        key.pop_back();
    return key;
}

// The %c catches anything left over: "1280x720" converts two fields and passes, "1280x720p"
// converts three and fails. Five digits at most keep the numbers within an int, and "123456x7"
// fails because a 6 stands where the x should be. Each side must be from 1 to 8192.
void ReadSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!wellFormed || width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE)
        throw CLI::ValidationError("--size", "expected WxH in pixels, such as 1280x720");
}

}

std::optional<int> Options::Parse(int argc, char** argv) {
    CLI::App app("Short games for young children. With no mode, opens the developer launcher.", "quorbel");
    // Subcommands take over fallthrough when they are created, so this has to come before
    // add_subcommand. It lets general options follow a subcommand, as in "launch FLIPCARD NUVADEL
    // DEFAULT --headless".
    app.fallthrough()->require_subcommand(0, 1);
    app.set_config("--config", "", "Read options from a file of NAME = VALUE lines");
    // A misspelt name in the file is reported instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);

    const auto text = [&app](const char* name, std::string& value, const char* type, const char* help) {
        app.add_option(name, value, help)->type_name(type);
    };
    text("--content-url", contentUrl, "URL", "The content server; default: the built content");
    text("--log-url", logUrl, "URL", "The logging service, whose /app-logs takes the play records; default: none");
    text("--data-dir", dataDir, "DIR", "Cache and saved state; default: by XDG");
    text("--lang", language, "CODE", "The device's language; default: the locale's");
    const auto readSize = [this](const std::string& size) { ReadSize(size, width, height); };
    app.add_option_function<std::string>("--size", readSize, "The screen; default: 1280x720")->type_name("WxH");
    app.add_option("--seed", seed, "Makes the random draws repeat")->type_name("N");
    app.add_flag("--headless", headless, "No window and no sound");
    app.add_flag("--verbose", verbose, "Show the whole log");
    text("--test-content-url", testContentUrl, "URL", "The test content server");
    text("--test-log-url", testLogUrl, "URL", "The logging service of a TESTMODE launch");
    text("--playlist-url", playlistUrl, "URL", "The playlist service, whose /playlist/v1/streaming/ gives the videos");
    text("--package-name", packageName, "NAME", "The host's package name, which tells the store edition");
    text("--google-app-id", googleAppId, "ID", "The records' app_id in the Google Play edition");
    text("--google-cms-id", googleCmsId, "ID", "The records' cms_id in the Google Play edition");
    text("--amazon-app-id", amazonAppId, "ID", "The records' app_id in the Amazon edition");
    text("--amazon-cms-id", amazonCmsId, "ID", "The records' cms_id in the Amazon edition");
    text("--builtin-package", builtinPackage, "FILE", "The built-in scenes and resources");
    const auto readKey = [this](const std::string& path) { tableKey = ReadKey(path); };
    app.add_option_function<std::string>("--table-key-file", readKey,
                                         "The key material of the enciphered tables; default: beside the built-in "
                                         "package")
        ->type_name("FILE");

    CLI::App* launch = app.add_subcommand("launch", "Be the host for one game");
    launch->add_option("TYPE", type, "Such as FLIPCARD")->required();
    launch->add_option("TOPIC", topic, "Such as NUVADEL")->required();
    launch->add_option("KEY", key, "Such as DEFAULT")->required();
    CLI::App* host = app.add_subcommand("host", "Let another program be the host, through standard input and output");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The exceptions of ReadSize and ReadKey arrive here too, being kinds of ParseError. The
        // call prints the help or the message; help gives 0, and every mistake gives 2, whatever
        // number CLI11 has for it.
        return app.exit(error) == 0 ? 0 : 2;
    }
    mode = launch->parsed() ? Mode::Launch : host->parsed() ? Mode::Host : Mode::Launcher;
    return std::nullopt;
}

// The pointers hold only while this object lives and its strings are unchanged. Width and height
// stay 0 unless --size was given, and use_seed tells "--seed 0" from no seed at all.
quorbel_settings Options::Settings() const {
    return {
        .content_url = contentUrl.c_str(),
        .test_content_url = testContentUrl.c_str(),
        .log_url = logUrl.c_str(),
        .test_log_url = testLogUrl.c_str(),
        .playlist_url = playlistUrl.c_str(),
        .package_name = packageName.c_str(),
        .google_app_id = googleAppId.c_str(),
        .google_cms_id = googleCmsId.c_str(),
        .amazon_app_id = amazonAppId.c_str(),
        .amazon_cms_id = amazonCmsId.c_str(),
        .data_dir = dataDir.c_str(),
        .builtin_package = builtinPackage.c_str(),
        .language = language.c_str(),
        .table_key = tableKey.c_str(),
        .width = width,
        .height = height,
        .use_seed = seed.has_value(),
        .seed = seed.value_or(0),
        .headless = headless,
        .fast = mode != Mode::Host,
        .verbose = verbose,
        .developer_launcher = mode == Mode::Launcher,
        .keep_window = mode == Mode::Launch,
    };
}

}
