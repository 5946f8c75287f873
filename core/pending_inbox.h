#pragma once
// The inbox as the board's inbox button calls it, before the inbox is in.
class CoreMessageQuillmere {
public:
    void OpenMessage();
};
