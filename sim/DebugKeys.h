#pragma once
// Whether the keyboard shortcuts meant for testing a level (store or restore the save point,
// cycle the train model) are read. Setting "debug_keys", on when absent.
bool DebugKeysEnabled();
