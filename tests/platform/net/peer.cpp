/*
 * Plays the server's side of a single connection, over plain TCP or TLS. A thread accepts one
 * socket, completes the TLS handshake if there is a certificate, and hands the script a Wire. The
 * Wire gathers incoming bytes in one buffer and cuts requests and websocket frames from its front,
 * so what was read too far ahead stays for the next call. Certificates are generated on the spot
 * and passed on as files.
 */
#include "platform/net/peer.h"

#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <memory>

#include "platform/core/text.h"

namespace {

// Ties an OpenSSL object to its own free function, so that early returns release it too.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*free)(T*)) {
    return {object, free};
}

// Computes the proof that a websocket client expects: its key with the protocol's fixed text
// appended, hashed by SHA-1 and encoded in base64. The key is 16 bytes, hence 24 characters. The
// request must contain the header in exactly this spelling.
std::string AcceptKeyFor(const std::string& request) {
    constexpr std::string_view Header = "Sec-WebSocket-Key: ";
    constexpr std::size_t KeyLength = 24;
    const std::string key = request.substr(request.find(Header) + Header.size(), KeyLength) +
                            "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    // The 20-byte digest becomes 28 characters and a terminating zero, which fit in these 40
    // bytes.
    unsigned char text[2 * SHA_DIGEST_LENGTH];
    return {text, text + EVP_EncodeBlock(text, digest, sizeof digest)};
}

void ServeTls(const Socket& socket, const Certificate& certificate,
              const std::function<void(Wire&)>& script) {
    // OpenSSL writes to the socket directly, and a client that has left would otherwise end the
    // whole process with this signal.
    std::signal(SIGPIPE, SIG_IGN);
    const auto context = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate_file(context.get(), certificate.File().c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context.get(), certificate.File().c_str(), SSL_FILETYPE_PEM);
    const auto tls = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), socket.Descriptor());
    // A client that rejects the certificate stops here, so the script never runs.
    if (SSL_accept(tls.get()) != 1) return;

    Wire wire(socket, tls.get());
    script(wire);
}

}  // namespace

Certificate::Certificate(const std::string& subject) {
    constexpr long Hour = 3600;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owner = Own(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    const unsigned char issuer[] = "Ironvale tests";
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, issuer, -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(certificate, name);
    // The host goes into the alternative name, which is what clients compare with the address.
    const auto host =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()),
            X509_EXTENSION_free);
    X509_add_ext(certificate, host.get(), -1);
    // The signature covers all the fields above, so it has to come after them.
    X509_sign(certificate, key.get(), EVP_sha256());

    // One file takes both parts because ServeTls loads the certificate and the key from the same
    // path.
    const auto file = Own(BIO_new_file(File().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate);
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

void Certificate::Trust() const {
    // Replaces any earlier choice, and must happen before the client loads its roots.
    setenv("SSL_CERT_FILE", File().c_str(), true);
}

// False means that nothing more came, by hangup or by error; a negative SSL_read result is clamped
// to zero so that nothing is appended.
bool Wire::ReadMore() {
    const std::size_t before = unread.size();
    if (tls) {
        char bytes[4096];
        unread.append(bytes, std::max(SSL_read(tls, bytes, sizeof bytes), 0));
    } else {
        unread += socket.Read();
    }
    return unread.size() > before;
}

std::string Wire::ReadRequest() {
    constexpr std::string_view End = "\r\n\r\n";
    while (!Contains(unread, End)) {
        if (!ReadMore()) return "";
    }
    const std::string request = unread.substr(0, unread.find(End) + End.size());
    unread.erase(0, request.size());
    return request;
}

std::string Wire::Upgrade() {
    const std::string request = ReadRequest();
    if (request.empty()) return request;

    Write(
        Format("HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
               "Sec-WebSocket-Accept: {}\r\n\r\n",
               AcceptKeyFor(request)));
    return request;
}

WsFrame Wire::ReadFrame() {
    // The buffer is tried first, since a frame may have arrived along with earlier bytes.
    do {
        if (const std::optional<WsFrame> frame = WsFrame::Take(unread)) return *frame;
    } while (ReadMore());
    return {.opcode = WsFrame::Close};
}

void Wire::Write(std::string_view bytes) {
    if (tls) {
        SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
    } else {
        socket.Write(bytes);
    }
}

void Wire::AwaitHangup() {
    while (ReadMore()) unread.clear();
}

// The script starts as soon as a client connects, and the certificate is only borrowed, so it must
// outlive the thread. Accept gives nothing once the destructor shuts the listener down, which lets
// the thread be joined even if no client came.
Peer::Peer(std::function<void(Wire&)> script, const Certificate* certificate)
    : thread([this, script = std::move(script), certificate] {
          const std::optional<Socket> socket = listener.Accept();
          if (!socket) return;
          if (certificate) return ServeTls(*socket, *certificate, script);

          Wire wire(*socket, nullptr);
          script(wire);
      }) {}

std::string Peer::Url(std::string_view schemeAndHost) const {
    return Format("{}:{}", schemeAndHost, listener.Port());
}
