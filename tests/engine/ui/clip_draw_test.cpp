#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiDraw.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// Draws the canvases into a 1280 x 720 surface and reads pixels back.
struct Picture {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Picture() {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    Renderer r(sdl);
    DrawCanvases(r);
    SDL_RenderPresent(sdl);
  }
  ~Picture() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // Red at a screen point (bottom-left origin).
  int RedAt(int x, int y) const {
    auto* row = static_cast<const uint8_t*>(surface->pixels) + (719 - y) * surface->pitch;
    return row[x * 4];
  }
};

}  // namespace

TEST(ClippedDrawing, WhatLiesOutsideAMaskIsNotDrawnAndMasksNest) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* outer = uifixture::Place("outer", canvas->transform(), 100, 100, 400, 300);
  outer->AddComponent<RectMask>();
  // Wider and taller than its mask.
  auto* wide = uifixture::Place("wide", outer->transform(), -50, 100, 600, 50);
  wide->AddComponent<Image>()->color = Color(1, 0, 0, 1);
  auto* inner = uifixture::Place("inner", outer->transform(), 300, 0, 300, 300);
  inner->AddComponent<RectMask>();
  auto* deep = uifixture::Place("deep", inner->transform(), 0, 250, 300, 100);
  deep->AddComponent<Image>()->color = Color(1, 0, 0, 1);
  // Not masked: draws where it lies.
  auto* free = uifixture::Place("free", canvas->transform(), 700, 600, 50, 50);
  free->AddComponent<Image>()->color = Color(1, 0, 0, 1);

  Picture p;
  ASSERT_NE(p.sdl, nullptr);
  EXPECT_EQ(p.RedAt(300, 225), 255);  // inside the outer mask
  EXPECT_EQ(p.RedAt(70, 225), 0);     // left of it
  EXPECT_EQ(p.RedAt(530, 225), 0);    // right of it
  EXPECT_EQ(p.RedAt(450, 380), 255);  // inside both masks
  EXPECT_EQ(p.RedAt(600, 380), 0);    // inside the inner one only
  EXPECT_EQ(p.RedAt(450, 420), 0);    // above both
  EXPECT_EQ(p.RedAt(720, 620), 255);
}
