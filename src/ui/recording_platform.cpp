#include "ui/recording_platform.h"

namespace kelvaro {

std::string RecordingPlatform::openFileDialog(const std::string& title, const std::string& folder,
                                              const std::string& filter, const std::string& proposedName) {
  calls.push_back({"open", title, folder, filter, proposedName});
  if (fileAnswers.empty()) return std::string();
  std::string answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::string RecordingPlatform::saveFileDialog(const std::string& title, const std::string& folder,
                                              const std::string& filter, const std::string& proposedName) {
  calls.push_back({"save", title, folder, filter, proposedName});
  if (fileAnswers.empty()) return std::string();
  std::string answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

int RecordingPlatform::messageBox(MessageIcon, const std::string& text, int defaultButton, const std::string& buttons) {
  Call c{"message", text};
  c.defaultButton = defaultButton;
  c.buttons = buttons;
  calls.push_back(c);
  if (buttonAnswers.empty()) return defaultButton > 0 ? defaultButton : 1;
  const int answer = buttonAnswers.front();
  buttonAnswers.pop_front();
  return answer;
}

bool RecordingPlatform::openTextFile(const std::string& path) {
  calls.push_back({"text", path});
  return true;
}

bool RecordingPlatform::openUrl(const std::string& url) {
  calls.push_back({"url", url});
  return true;
}

bool RecordingPlatform::startProgram(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& workingFolder) {
  Call c{"start", program, workingFolder};
  c.args = args;
  calls.push_back(c);
  return !startFails;
}

bool RecordingPlatform::preparePrinter(PageSize& p, bool allowDialog, const std::string& fileName) {
  Call c{"printer"};
  c.dialog = allowDialog;
  c.proposed = fileName;
  calls.push_back(c);
  if (printerCancelled) return false;
  p = page;
  return true;
}

bool RecordingPlatform::printDocument(const PrintJob& job, std::string& error) {
  calls.push_back({"print", job.name});
  if (printerFails) {
    error = "Der Drucker antwortet nicht.";
    return false;
  }
  printed.push_back(job);
  return true;
}

std::vector<RecordingPlatform::Call> RecordingPlatform::callsOf(const std::string& what) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.what == what) out.push_back(c);
  return out;
}

}  // namespace kelvaro
