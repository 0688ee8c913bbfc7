#pragma once

#include <arpa/inet.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Quorbel {

/// A passive-mode FTP server on a loopback port, serving `files` to one client at a time.
class FtpServer {
public:
    FtpServer(std::string user, std::string password, std::map<std::string, std::string> files)
        : m_user(std::move(user)), m_password(std::move(password)), m_files(std::move(files)), m_thread([this] {
              for (int client; (client = accept(m_control.socket, nullptr, nullptr)) >= 0; close(client))
                  Serve(client);
          }) {}

    ~FtpServer() {
        shutdown(m_control.socket, SHUT_RDWR);
        m_thread.join();
    }

    std::string Url(const std::string& name) const {
        return "ftp://127.0.0.1:" + std::to_string(m_control.port) + "/" + name;
    }

    /// The command lines received so far.
    std::vector<std::string> Commands() const {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }

private:
    struct Listener {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        int port = 0;

        Listener() {
            sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
            socklen_t size = sizeof address;
            if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(socket, 4) == 0 &&
                getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
                port = ntohs(address.sin_port);
        }
        ~Listener() { close(socket); }
    };

    static void Send(int socket, const std::string& bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void Serve(int client) {
        m_login.clear();
        Send(client, "220 Ready\r\n");
        std::string line;
        for (char c; recv(client, &c, 1, 0) == 1;) {
            if (c == '\n')
                Send(client, Answer(client, std::exchange(line, {})) + "\r\n");
            else if (c != '\r')
                line += c;
        }
    }

    std::string Answer(int client, const std::string& line) {
        const std::lock_guard lock(m_mutex);
        m_commands.push_back(line);
        const std::string verb = line.substr(0, 4), argument = line.size() > 5 ? line.substr(5) : "";
        if (verb == "USER") {
            m_login = argument;
            return "331 Password please";
        }
        if (verb == "PASS")
            return m_login == m_user && argument == m_password ? "230 Welcome" : "530 Login incorrect";
        if (verb == "EPSV")
            return "229 Passive (|||" + std::to_string(m_data.port) + "|)";
        if (verb != "SIZE" && verb != "RETR")
            return verb == "TYPE" || verb == "CWD " ? "200 Fine" : "502 Not here";
        const auto file = m_files.find(argument);
        if (file == m_files.end())
            return "550 No such file";
        if (verb == "SIZE")
            return "213 " + std::to_string(file->second.size());
        Send(client, "150 Sending\r\n");
        const int data = accept(m_data.socket, nullptr, nullptr);
        Send(data, file->second);
        close(data);
        return "226 Transfer complete";
    }

    const std::string m_user, m_password;
    const std::map<std::string, std::string> m_files;
    const Listener m_control, m_data;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_commands;
    std::string m_login;
    std::thread m_thread;
};

}
