#pragma once

#include "tests/support/paths.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Quorbel {

/// A real FTP server, the system's, on a loopback port: it serves `files` (paths below the root, such as
/// "pub/song.bin") to one login. With `requireTls` it takes no command but AUTH until TLS is up, sends data only
/// encrypted, and shows a certificate of its own, which `Certificate()` names for a client to trust.
class FtpServer {
public:
    FtpServer(std::string user, std::string password, const std::map<std::string, std::string>& files,
              bool requireTls = false) {
        for (const auto& [path, bytes] : files) {
            std::filesystem::create_directories(std::filesystem::path(m_folder / ("root/" + path)).parent_path());
            std::ofstream(m_folder / ("root/" + path), std::ios::binary) << bytes;
        }
        std::vector<std::string> arguments = {"/usr/bin/python3",
                                              Testing::SourceDir() + "/tests/support/ftp_server.py",
                                              "--root",
                                              m_folder / "root",
                                              "--user",
                                              std::move(user),
                                              "--password",
                                              std::move(password),
                                              "--log",
                                              m_folder / "commands"};
        if (requireTls)
            arguments.insert(arguments.end(), {"--certificate", Certificate()});
        Spawn(arguments);
    }

    ~FtpServer() {
        // The server stops when its input closes, and so also when this process dies.
        close(m_input);
        if (m_output)
            fclose(m_output);
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
    }

    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    std::string Url(const std::string& path) const { return "ftp://127.0.0.1:" + std::to_string(m_port) + "/" + path; }

    /// The command lines received so far, each before it was answered; a password reads "PASS ***".
    std::vector<std::string> Commands() const {
        std::vector<std::string> lines;
        std::ifstream log(m_folder / "commands");
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

    std::string Certificate() const { return m_folder / "certificate.pem"; }

private:
    void Spawn(const std::vector<std::string>& arguments) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipe for the FTP server");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int failed = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        m_output = fdopen(output[0], "r");
        // Its first line is its port, once it listens.
        if (failed != 0 || !m_output || fscanf(m_output, "%d", &m_port) != 1)
            throw std::runtime_error("the FTP server did not start: is python3-pyftpdlib installed?");
    }

    Testing::TempDir m_folder;
    pid_t m_pid = 0;
    int m_input = -1;
    FILE* m_output = nullptr;
    int m_port = 0;
};

}
