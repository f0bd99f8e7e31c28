/*
 * Starts the loopback server as a child process and steers it through short HTTP posts under
 * "/_/". The constructor blocks until the server has printed its host and two ports, so a finished
 * object knows where to connect. Rules, replies and the request log all go through steer, which
 * throws when the server cannot be reached or does not answer 200.
 */
#include "Tests/Sdk/Harness/Server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>

#include "Sdk/Network/JsonUtil.h"

using tollan::JsonUtil;

namespace sdktest {
namespace {

void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("the loopback server: cannot " + what);
}

// std::quoted escapes quotes and backslashes and nothing else, so text with raw control characters
// would not make valid JSON.
std::string quote(const std::string& text) {
    return (std::ostringstream() << std::quoted(text)).str();
}

}  // namespace

Server::Server(const std::string& tlsFolder) {
    int input[2], output[2];
    require(pipe2(input, O_CLOEXEC) == 0 && pipe2(output, O_CLOEXEC) == 0, "make pipes");
    if ((process_ = fork()) == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        // Without a folder the argument list ends at the null that takes the place of "--tls", and
        // the folder after it is not read.
        execl(SERVER_PROGRAM, SERVER_PROGRAM, "--steered", "--host=own", "--port=7777", "--assets=" PACKAGED_FILES,
              tlsFolder.empty() ? nullptr : "--tls", tlsFolder.c_str(), nullptr);
        _exit(1);
    }
    close(input[0]);
    // With this copy closed, a server that dies before it prints gives fscanf an end of file
    // instead of an endless wait.
    close(output[1]);
    input_ = input[1];
    FILE* ports = fdopen(output[0], "r");
    char host[64] = {};
    const int found = std::fscanf(ports, "%63s %d %d", host, &port_, &securePort_);
    std::fclose(ports);
    require(found == 3, "start");
    host_ = host;
}

Server::~Server() {
    close(input_);
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

// The members go in as they are: path "/a" with "status":503 sends {"path":"/a","status":503}.
void Server::on(const std::string& path, const std::string& members) const {
    steer("rule", "{\"path\":" + quote(path) + "," + members + "}");
}

void Server::reply(const std::string& path, const std::string& body, const std::string& members) const {
    on(path, "\"body\":" + quote(body) + (members.empty() ? "" : "," + members));
}

// Each call fetches the whole log again and filters it here, so counts grow over the runs of a
// test; callers that want one run's share subtract an earlier count.
std::vector<Request> Server::requests(const std::string& path, const std::string& containing) const {
    const tnjson::Document all = JsonUtil::parse(steer("requests"));
    std::vector<Request> found;
    for (const tnjson::Value& entry : JsonUtil::arrayValue("", all).GetArray()) {
        const auto text = [&](const char* key) { return JsonUtil::stringValue(key, entry); };
        const Request request{text("/method"), text("/path"), text("/headers"), text("/body"),
                              JsonUtil::intValue("/status", entry)};
        if (request.path.starts_with(path) && request.body.find(containing) != std::string::npos)
            found.push_back(request);
    }
    return found;
}

std::vector<std::string> Server::bodies(const std::string& path) const {
    std::vector<std::string> found;
    for (const Request& request : requests(path)) found.push_back(request.body);
    return found;
}

// By a bare socket, so that the client under test has no part in it.
std::string Server::steer(const std::string& command, const std::string& body) const {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, htons(port_), {}};
    require(inet_pton(AF_INET, host_.c_str(), &address.sin_addr) == 1, "read its address " + host_);
    require(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
    const std::string request =
        "POST /_/" + command + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    require(write(connection, request.data(), request.size()) == std::ssize(request), "write");
    std::string reply;
    char chunk[4096];
    // Reads until the server closes the connection, so no length has to be parsed.
    for (ssize_t size; (size = read(connection, chunk, sizeof chunk)) > 0;) reply.append(chunk, size);
    close(connection);
    require(reply.starts_with("HTTP/1.1 200"), command + " " + body);
    // What is returned still begins with the blank line, which a JSON parser skips as white space.
    return reply.substr(reply.find("\r\n\r\n"));
}

}  // namespace sdktest
