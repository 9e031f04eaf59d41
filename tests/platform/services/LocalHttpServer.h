/*
 * Runs a Python web server as a child process, so that download code can be tested against real
 * HTTP without a network. The constructor starts the script and blocks until it prints the port it
 * got; Url then builds addresses from that port, and the destructor ends the process. If the start
 * fails the port stays 0, so a test has to ask running() before it uses Url.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zorbel {

/// A small HTTP server on 127.0.0.1 for the download tests, started with the test and stopped with it.
/// Its paths: /text (a link with spaces around it), /big-text (5000 bytes), /slow (answers after 3 s),
/// /picture (a 4x2 PNG, top row red, bottom row blue), /huge-picture (a PNG that says 4096x4096),
/// /not-a-picture, /big-picture (3 MiB), /redirect/N (N hops, then /text), /to-file (a redirect to a file
/// address), anything else 404.
class LocalHttpServer {
public:
    LocalHttpServer() {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe, which is how the port number gets back.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The argument array needs writable char pointers, so the texts are copied into strings
        // that outlive the spawn call.
        std::string python = "python3";
        std::string flag = "-c";
        std::string script = SCRIPT;
        char* argv[] = {python.data(), flag.data(), script.data(), nullptr};
        // A failed spawn may leave the pid unspecified, so it is reset to 0, which skips the read
        // loop and the destructor's kill. A kill with pid 0 would signal the test's own process
        // group.
        if (::posix_spawnp(&m_pid, "python3", &actions, nullptr, argv, environ) != 0) m_pid = 0;
        // The parent's write end must be closed before reading. While it stays open, a child that
        // dies early causes no end of file and the loop below would wait forever.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        char c;
        while (m_pid && ::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(out[0]);
        if (!line.empty()) m_port = std::stoi(line);
    }
    // The wait after the signal collects the child, so no zombie process is left behind.
    ~LocalHttpServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would hold the same pid and stop the server a second time.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool running() const { return m_port > 0; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    // Port 0 lets the system pick a free one. The socket already listens when the port is printed,
    // so a first request can't come too early, and the flush matters because Python buffers output
    // to a pipe. Each request gets its own thread, so /slow holds up no other. /redirect/2 goes to
    // /redirect/1, /redirect/0 and then /text, three redirects in all. The huge picture lies only
    // in its header; its data is a single pixel.
    static constexpr const char* SCRIPT = R"PY(
import http.server, socketserver, struct, sys, time, zlib

def png(w, h, rows, size=None):
    raw = b''.join(b'\x00' + row * w for row in rows)
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    sw, sh = size or (w, h)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', sw, sh, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

RED, BLUE = bytes([255, 0, 0, 255]), bytes([0, 0, 255, 255])

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def send(self, body, status=200, headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        p = self.path
        if p == '/text': return self.send(b'  https://zorbel.example/next \r\n')
        if p == '/big-text': return self.send(b'x' * 5000)
        if p == '/slow':
            time.sleep(3)
            return self.send(b'late')
        if p == '/picture': return self.send(png(4, 2, [RED, BLUE]))
        if p == '/huge-picture': return self.send(png(1, 1, [RED], size=(4096, 4096)))
        if p == '/not-a-picture': return self.send(b'hello, not a picture')
        if p == '/big-picture': return self.send(b'\x89PNG' + b'\0' * (3 << 20))
        if p.startswith('/redirect/'):
            n = int(p.rsplit('/', 1)[1])
            return self.send(b'', 302, [('Location', '/redirect/%d' % (n - 1) if n > 0 else '/text')])
        if p == '/to-file': return self.send(b'', 302, [('Location', 'file:///etc/hostname')])
        self.send(b'missing', 404)

class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    def handle_error(self, request, client_address):
        pass  # the client hung up on purpose (a size cap, a time limit)

server = Server(('127.0.0.1', 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

    pid_t m_pid = 0;
    int m_port = 0;
};

} // namespace zorbel
