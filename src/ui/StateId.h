#pragma once

/// The full-screen states. `Main` registers a factory for each, so no screen needs to know another's class.
enum class StateId {
    None,
    State_Connect,
    State_LogIn,
    State_MainMenu,
    State_GuestLogin,
    State_GuestAvatar,
    State_FacebookTestUserSelect,
    PreloaderState,
    LobbyState,
    RoomState,
};
