#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/EngineSystem.h"

namespace eng {

// A folder of the browser build's in-memory file system kept in the page's local storage, one
// item per file. The store's file is written there right after every commit, in the same
// step of the page as the commit, so closing the tab at any moment keeps every committed frame
// and never half of one; files the store sets aside (an unreadable save) are kept the same way.
class BrowserFolder : public EngineSystem {
 public:
  // Creates `dir` and fills it with the files kept from earlier visits. `warn` gets one line when
  // the page has no usable storage (saves then last only as long as the tab).
  BrowserFolder(std::filesystem::path dir, void (*warn)(const std::string&));

  // Right after the store's commit at the end of the frame.
  int priority() const override { return 1001; }
  void frameEnd() override { sync(); }
  // Writes every file that changed since the last call to storage, and forgets removed ones.
  // A file that could not be written is tried again once it changes, or after a while (room
  // may have been made meanwhile), not on every frame.
  void sync();

  // Calls of sync() between two tries of an unchanged file that could not be written.
  static constexpr int kRetryCalls = 300;

 private:
  struct Failed {
    std::string bytes;  // what could not be written
    int at = 0;         // the sync() call that tried
  };

  std::filesystem::path dir_;
  void (*warn_)(const std::string&);
  // The bytes last kept of each file (a save is a few dozen kilobytes; comparing is cheaper than
  // trusting the in-memory file system's coarse times).
  std::map<std::string, std::string> kept_;
  std::map<std::string, Failed> failed_;
  int restored_ = 0;
  int calls_ = 0;
  bool failing_ = false;
  bool toldFull_ = false;  // the player was told that the storage is full (once a visit)
};

}  // namespace eng
