#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ClipData;

// A handle to a named clip of the ClipLibrary. Cheap to copy. A default clip is
// null; a clip named after something the library does not hold keeps its name
// but has no data, and plays nothing.
class AudioClip {
 public:
  AudioClip() = default;
  // The library's clip of that name. A missing name is reported once.
  static AudioClip Named(std::string_view name);

  const std::string& name() const { return name_; }
  // Seconds; 0 for a null or missing clip.
  float length() const;
  // Whether the clip is a music loop (as the library registered it).
  bool isLoop() const;
  // The library's data, null when missing. Its samples stay empty until the
  // clip is first played on a device (or fetched with ClipLibrary::Get).
  const ClipData* data() const { return data_; }
  // True when there is something to play.
  explicit operator bool() const { return data_ != nullptr; }

  bool operator==(const AudioClip& o) const { return data_ == o.data_ && name_ == o.name_; }

 private:
  std::string name_;
  const ClipData* data_ = nullptr;  // owned by the ClipLibrary for the life of the process
};

}  // namespace engine
