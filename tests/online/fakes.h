#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "online/net.h"
#include "online/room/multi.h"
#include "platform/core/text.h"
#include "support/http_stub.h"

/// Stands where the game's server would. A path that was given no answer keeps its caller waiting.
class FakeApi {
public:
    /// With slashes at its end, which a base address may have.
    std::string Url() const { return stub.Url("//"); }

    void Answer(const std::string& path, const std::string& body, int status = 200) {
        const std::lock_guard lock(mutex);
        answers[path] = {.status = status, .body = body};
    }

    /// The requests for that path so far, each whole.
    std::vector<std::string> Asked(const std::string& path) const {
        std::vector<std::string> requests = stub.Requests();
        std::erase_if(requests,
                      [&](const std::string& request) { return PathOf(request) != path; });
        return requests;
    }

private:
    static std::string PathOf(const std::string& request) {
        return request.empty() ? "" : Split(Split(request, ' ').at(1), '?')[0];
    }

    std::optional<HttpStub::Answer> AnswerTo(const std::string& request) {
        const std::lock_guard lock(mutex);
        const auto found = answers.find(PathOf(request));
        return found == answers.end() ? std::nullopt : std::optional(found->second);
    }

    std::mutex mutex;
    std::map<std::string, HttpStub::Answer> answers;
    HttpStub stub{[this](const std::string& request) { return AnswerTo(request); }};
};

/// The far end of every room socket that the game opens. It must outlive the game.
struct FakeRoom {
    FakeRoom() {
        Multi::I().connect = [this](const std::string& url) {
            dialled.push_back(url);
            return std::make_unique<Socket>(*this);
        };
    }

    WsState state = WsState::Open;
    std::deque<std::string> toGame;
    std::vector<std::string> fromGame;
    std::vector<std::string> dialled;

private:
    struct Socket : IWs {
        explicit Socket(FakeRoom& room) : room(room) {}

        WsState State() const override { return room.state; }
        void Send(std::string message) override { room.fromGame.push_back(std::move(message)); }
        void Close() override { room.toGame.clear(); }

        bool TryRecv(std::string& message) override {
            if (room.toGame.empty()) return false;

            message = std::move(room.toGame.front());
            room.toGame.pop_front();
            return true;
        }

        FakeRoom& room;
    };
};
