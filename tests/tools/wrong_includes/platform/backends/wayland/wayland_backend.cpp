#include "platform/backend/backend.h"
#include <wayland-client.h>
#import <AppKit/AppKit.h>
#include <Cocoa/Cocoa.h>
