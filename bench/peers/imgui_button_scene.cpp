/*
 * Renders a grid of captioned Dear ImGui buttons in an SDL window and GL context of its own, so
 * that frames can be timed beside another renderer's. Opening builds the window, context and both
 * ImGui backends step by step into one owner, which undoes whatever was reached. A frame then goes
 * from building the geometry, through clearing, to rendering and presenting, and the counts read
 * the draw data that the build left in ImGui. The frame methods act on whichever GL and ImGui
 * contexts are current, so a caller holds a Current guard around them.
 */
#include "imgui_button_scene.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cfloat>
#include <utility>

namespace brindlecove::peers {
namespace {

// Brings back, when it goes, whichever GL context was current when it came.
class SavedContext {
 public:
  SavedContext() : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {}
  // With nothing current beforehand both members are null, and this call then simply releases the
  // context.
  ~SavedContext() { SDL_GL_MakeCurrent(window_, context_); }
  SavedContext(const SavedContext&) = delete;
  SavedContext& operator=(const SavedContext&) = delete;

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

std::string SdlFailure(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

// The canvas's request too, so that both draw into alike buffers.
void AskForCoreContext() {
  constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 3},
      {SDL_GL_DOUBLEBUFFER, 1},
      {SDL_GL_DEPTH_SIZE, 0},
      {SDL_GL_STENCIL_SIZE, 0},
  };
  // Attributes are global to SDL and outlive the window they were set for, so leftovers are
  // dropped first. They count only for windows and contexts created afterwards.
  SDL_GL_ResetAttributes();
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
}

// Square corners, no borders, padding or background: only the buttons are drawn.
void StyleLikeTheToolkit() {
  // The style belongs to the current ImGui context, which must therefore be set before this runs.
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  style.FrameRounding = 0;
  style.FrameBorderSize = 0;
  style.ButtonTextAlign = ImVec2(0.5F, 0.5F);
}

}  // namespace

// Holds what startup has reached so far: each handle or flag is set only once its step succeeds,
// so the destructor can undo a half-finished start.
struct ImGuiButtonScene::Parts {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ImGuiContext* imgui = nullptr;
  bool sdlBackend = false;
  bool glBackend = false;

  std::string OpenWindow(const ImGuiSceneSetup& setup);
  std::string StartImGui(const ImGuiSceneSetup& setup);

  Parts() = default;
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
  // The backends delete their GL objects, so the scene's context is made current for it.
  ~Parts() {
    if (imgui != nullptr) {
      const SavedContext saved;
      SDL_GL_MakeCurrent(window, context);
      ImGui::SetCurrentContext(imgui);
      if (glBackend) ImGui_ImplOpenGL3_Shutdown();
      if (sdlBackend) ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext(imgui);
    }
    // The saved context was restored at the end of the block above, while this one still existed.
    // Context, window and video then go in the reverse of their creation.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    // SDL counts starts of a subsystem, so video stays up for other users that started it
    // themselves.
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::string ImGuiButtonScene::Parts::OpenWindow(const ImGuiSceneSetup& setup) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure("no video");
  videoStarted = true;
  AskForCoreContext();
  window = SDL_CreateWindow("Dear ImGui", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            setup.width, setup.height, SDL_WINDOW_OPENGL);
  if (window == nullptr) return SdlFailure("no OpenGL window");
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) return SdlFailure("no OpenGL 3.3 core context");
  SDL_GL_SetSwapInterval(0);  // unpaced, as the canvas's frames are
  return {};
}

std::string ImGuiButtonScene::Parts::StartImGui(const ImGuiSceneSetup& setup) {
  IMGUI_CHECKVERSION();
  imgui = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from reading or writing its settings and log files in the working
  // directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (!setup.fontFile.empty() &&
      io.Fonts->AddFontFromFileTTF(setup.fontFile.c_str(), setup.fontPixels) == nullptr) {
    return "ImGui cannot read the font " + setup.fontFile;
  }
  StyleLikeTheToolkit();
  sdlBackend = ImGui_ImplSDL2_InitForOpenGL(window, context);
  if (!sdlBackend) return "ImGui's SDL2 backend did not start";
  glBackend = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!glBackend) return "ImGui's OpenGL 3 backend did not start";
  return {};
}

std::unique_ptr<ImGuiButtonScene> ImGuiButtonScene::Open(const ImGuiSceneSetup& setup,
                                                         std::string& failure) {
  // Declared before the saved context and so destroyed after it: on failure the caller's context
  // comes back first, then the half-built parts are torn down.
  auto parts = std::make_unique<Parts>();
  const SavedContext saved;
  failure = parts->OpenWindow(setup);
  if (failure.empty()) failure = parts->StartImGui(setup);
  if (!failure.empty()) return nullptr;
  return std::unique_ptr<ImGuiButtonScene>(new ImGuiButtonScene(std::move(parts)));
}

ImGuiButtonScene::ImGuiButtonScene(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because deleting Parts needs its full type, which the header only declares.
ImGuiButtonScene::~ImGuiButtonScene() = default;

ImGuiButtonScene::Current::Current(const ImGuiButtonScene& scene)
    : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {
  SDL_GL_MakeCurrent(scene.parts_->window, scene.parts_->context);
  ImGui::SetCurrentContext(scene.parts_->imgui);
}

ImGuiButtonScene::Current::~Current() {
  // Only the GL binding is put back; ImGui's current context stays the scene's.
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
}

// Build draws one button per caption, so this count sets the size of the scene.
void ImGuiButtonScene::SetButtons(int buttons) {
  captions_.clear();
  captions_.reserve(buttons);
  for (int i = 0; i < buttons; ++i) captions_.push_back("Go " + std::to_string(i % 1000));
}

void ImGuiButtonScene::Build() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // Where the toolkit's benchmark keeps its pointer: over no button, with no button held.
  ImGuiIO& io = ImGui::GetIO();
  // Set after the SDL2 backend's NewFrame, which may write the real pointer into the same fields,
  // and before ImGui's own, which reads them.
  io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  for (bool& down : io.MouseDown) down = false;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("buttons", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  const ImVec2 size(100, 20);
  for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
    // The grid has 240 cells. Button 250 gets column 250 % 8 = 2 and row 31 % 30 = 1, so it lands
    // at (200, 20), on top of button 10.
    ImGui::SetCursorPos(
        ImVec2(static_cast<float>(i % 8) * size.x, static_cast<float>(i / 8 % 30) * size.y));
    // Captions repeat beyond 1000; the index keeps each button's identity apart.
    ImGui::PushID(i);
    ImGui::Button(captions_[i].c_str(), size);
    ImGui::PopID();
  }
  ImGui::End();
  ImGui::Render();
}

void ImGuiButtonScene::PollEvents() {
  // SDL has one event queue for the whole process, so this also takes events meant for other
  // windows.
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiButtonScene::Clear() {
  // The SDL2 backend refreshes this size in Build, so the viewport follows the window as of the
  // latest build.
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ImGuiButtonScene::RenderAndPresent() {
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // A swap of the offscreen driver's pbuffer waits for nothing: without a read back, frames
  // would queue up in a driver that draws on the CPU.
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // Swapped only after the read, since a back buffer's contents are undefined once it has been
  // swapped.
  SDL_GL_SwapWindow(parts_->window);
}

ImGuiFrameCounts ImGuiButtonScene::Counts() const {
  ImGuiFrameCounts counts;
  const ImDrawData* data = ImGui::GetDrawData();
  // There is no draw data before the first Render, and the counts then stay zero.
  if (data == nullptr) return counts;
  counts.vertices = data->TotalVtxCount;
  counts.indices = data->TotalIdxCount;
  for (int list = 0; list < data->CmdListsCount; ++list) {
    for (const ImDrawCmd& command : data->CmdLists[list]->CmdBuffer) {
      // Callback entries and commands without indices draw no triangles, so neither counts as a
      // draw call.
      if (command.UserCallback == nullptr && command.ElemCount > 0) ++counts.drawCalls;
    }
  }
  return counts;
}

std::pair<float, float> ImGuiButtonScene::TextSize(const std::string& text) const {
  // Before the first frame ImGui has no font chosen: the atlas's first is the one it will choose.
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // Building an atlas to which no font was added puts ImGui's default font in it, so the first
  // entry exists in either case.
  if (!atlas.IsBuilt()) atlas.Build();
  const ImFont& font = *atlas.Fonts[0];
  // FLT_MAX and a wrap width of 0 leave the text unclipped and unwrapped, giving its full natural
  // size.
  const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, text.c_str());
  return {size.x, size.y};
}

}  // namespace brindlecove::peers
