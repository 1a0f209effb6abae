// The two ways in which the game's long-lived objects are built, once, while the library loads.
//
// The file that owns an object publishes it, and all other code goes through that pointer:
//     extern NMyInfo* const g_pNMyInfo;                      // NMyInfo.h
//     NMyInfo* const g_pNMyInfo = NMyInfo::GetInstance();    // NMyInfo.cpp
// Files are initialised in no particular order, so a constructor must not read another object's pointer.
#pragma once

// For a class that derives from NSingleton over itself.
template <class T>
class NSingleton {
public:
    static T* GetInstance() {
        static T m_Instance;
        return &m_Instance;
    }

    NSingleton(const NSingleton&) = delete;
    NSingleton& operator=(const NSingleton&) = delete;

protected:
    NSingleton() = default;
    ~NSingleton() = default;
};

// For a class that does not know it is a singleton.
template <class T>
class CSingleton {
public:
    static T* GetSingleton() {
        static T m_singleton;
        return &m_singleton;
    }

    CSingleton() = delete;
};
