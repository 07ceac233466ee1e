// The save store on an arbitrary file: the input is the bytes of save.db. Reading it (as
// --print-save does) and opening it for play must each end in a store or a StoreError; a broken file
// is moved aside and a fresh store started, never a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "StoreFuzzDir.h"
#include "engine/store/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir = fuzz::storeFolder("store_open");
  const std::filesystem::path file = dir / "save.db";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto quiet = [](const std::string&) {};
  try {
    auto store = eng::Store::openReadOnly(file, quiet);
    (void)store->toJson();
  } catch (const eng::StoreError&) {
  }
  try {
    auto store = eng::Store::open(file, quiet);
    (void)store->toJson();
    store->saveInt("fuzz", 1);
    store->commit();
  } catch (const eng::StoreError&) {
  }
  return 0;
}
