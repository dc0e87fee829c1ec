#pragma once

#include <string_view>

namespace scrimo {

class AssetNode;

/// The MIDI number of a note such as "C4" (60), "F#5" or "Bb2". Anything else is a mistake in `where`.
int ReadNote(std::string_view name, const AssetNode& where);

/// The frequency of a MIDI note, in hertz.
float NoteFrequency(int note);

} // namespace scrimo
