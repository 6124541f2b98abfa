#pragma once

namespace zep {

// FFmpeg's own messages go to the process log, once for the process: its
// complaints about a stream joined between key frames (every live start)
// become debug lines, its fatal ones errors. The player reports its own
// failures through its return codes.
void RouteFFmpegLog();

}  // namespace zep
