#pragma once
// The system mixer's master volume (placeholder; the ALSA implementation replaces it).
namespace mixer {}
