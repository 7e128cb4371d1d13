#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// For the object's life, the calling thread meets file modes as any user does, also where the
// tests run as root: the powers to pass over them are out of effect, and back in effect after.
class AsAnyUser
{
public:
    AsAnyUser()
    {
        active = ::syscall(SYS_capget, &header, saved) == 0;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        active = active && ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~AsAnyUser()
    {
        if (active)
            ::syscall(SYS_capset, &header, saved);
    }
    AsAnyUser(const AsAnyUser &) = delete;
    AsAnyUser &operator=(const AsAnyUser &) = delete;

private:
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    bool active = false;
};
