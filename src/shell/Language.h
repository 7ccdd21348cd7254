#pragma once

#include <string>

#include "engine/ports/Device.h"

namespace zumbalo::shell {

class FileIO;
class Logger;

/// The code of the app's language, among those that the build offers: by the device's language, else by its region,
/// else "en".
std::string chooseLanguage(const FileIO& fileIO, const engine::Device& device, const Logger& log);

}  // namespace zumbalo::shell
