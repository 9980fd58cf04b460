#pragma once
// Installs a message-box presenter that records every box and answers OK,
// and puts back the previous one when it goes out of scope.

#include <vector>

#include "platform/message_box.h"

class RecordingPresenter {
public:
    RecordingPresenter()
        : previous_(InstallMessageBoxPresenter([this](const MessageBoxRequest& request) {
              boxes_.push_back(request);
              return IDOK;
          })) {}
    ~RecordingPresenter() { InstallMessageBoxPresenter(std::move(previous_)); }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }

private:
    std::vector<MessageBoxRequest> boxes_;
    MessageBoxPresenter previous_;
};
