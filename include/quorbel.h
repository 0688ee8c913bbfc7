/* Quorbel: short games for young children, for a host application to embed. See docs/embedding.md.
 *
 * Texts are UTF-8, and are copied before a call returns. Only quorbel_send and quorbel_close may be called from another
 * thread than the one that started the library. */
#ifndef QUORBEL_H
#define QUORBEL_H

#include <stdbool.h>
#include <stdint.h>

#define QUORBEL_API __attribute__((visibility("default")))

/* The object that takes the host's messages. */
#define QUORBEL_HOST_OBJECT "SDKManager"

#ifdef __cplusplus
extern "C" {
#endif

/* One run of the library. There can be one at a time, and each starts fresh. */
typedef struct quorbel quorbel;

/* A member left zero or NULL takes its default. An address that is not given is never contacted. */
typedef struct quorbel_settings {
    const char* content_url; /* http, https or file; default: the content installed with the library */
    const char* test_content_url;
    const char* log_url; /* the logging service: play records are posted to its path /app-logs */
    const char* test_log_url;
    const char* playlist_url; /* the playlist service: its path /playlist/v1/streaming/ gives the list */

    const char* package_name; /* the host's own; one that contains "amazon" selects that store's identifiers */
    const char* google_app_id;
    const char* google_cms_id;
    const char* amazon_app_id;
    const char* amazon_cms_id;

    const char* data_dir;        /* cache and saved state; default: "quorbel" in the user's XDG data folder */
    const char* builtin_package; /* default: the one installed with the library */
    const char* language;        /* such as "en" or "pt-BR"; default: the user's locale */
    const char* table_key;       /* key material of the enciphered tables; default: the file table.key beside the
                                    built-in package */
    int width, height;           /* pixels; default: 1280 by 720 */
    bool use_seed;               /* default: another seed every run */
    uint64_t seed;

    bool headless;           /* no window and no sound */
    bool fast;               /* when headless: frames do not wait for real time, but do wait for the network */
    bool verbose;            /* the whole log on standard error, not only warnings and errors */
    bool developer_launcher; /* open the list of every game in place of the entry scene */
    bool keep_window;        /* quorbel_stop leaves the window open for the next run */
} quorbel_settings;

/* What the library tells the host, from inside its own calls. Any may be NULL. Each may send, pause, resume and close,
 * but must not run frames or stop. */
typedef struct quorbel_host {
    void* context;
    /* The library is up: send the launch request. */
    void (*started)(quorbel* library, void* context);
    /* The game is up. */
    void (*game_loaded)(quorbel* library, void* context, bool need_next_button);
    /* 0 when a pop-up has opened, 1 when it has closed. */
    void (*popup_status)(quorbel* library, void* context, int status);
    /* The child asked to play again; the action is 3. */
    void (*replay_clicked)(quorbel* library, void* context, int action);
    void (*error)(quorbel* library, void* context, const char* message, int code);
    /* The user asked to close the window. When NULL, the library closes itself. */
    void (*close_requested)(quorbel* library, void* context);
} quorbel_host;

/* NULL when it can't start: see quorbel_start_failure. Either argument may be NULL. */
QUORBEL_API quorbel* quorbel_start(const quorbel_settings* settings, const quorbel_host* host);
/* Why the last start failed, in plain words; valid until the next. */
QUORBEL_API const char* quorbel_start_failure(void);

/* Queues a message for a named object; `argument` may be NULL. Messages, pauses and resumes take effect in order. */
QUORBEL_API void quorbel_send(quorbel* library, const char* object, const char* operation, const char* argument);
QUORBEL_API void quorbel_pause(quorbel* library);
QUORBEL_API void quorbel_resume(quorbel* library);
/* Asks for the orderly end, with the last play record. It works while paused too. Keep running frames. */
QUORBEL_API void quorbel_close(quorbel* library);

/* Waits for the next frame, at most 1/60 s, then runs and draws what is due. False once the library has unloaded. The
 * window is made during the first frames: where it turns out unable to draw, without OpenGL ES 3, the error is logged
 * and the library unloads. */
QUORBEL_API bool quorbel_run_frame(quorbel* library);
/* Frees the run, whether or not it has unloaded. NULL is ignored. */
QUORBEL_API void quorbel_stop(quorbel* library);

#ifdef __cplusplus
}
#endif

#endif
