#pragma once

namespace engine {
class GameObject;
}

// The model `character` inside the close-up backdrop, posed so that the studio's framings land on
// her parts: hands on the hips at the waist (right hand for bangles, left for the bag), feet
// crossed a little to her right, face and neck above the shoulders. She wears skin tone 1, the
// default dress, hair and lips, and every wardrobe part waits hidden in its place. Her animator
// holds the zoom states "CharFaceZoom" and "CharFaceZoomBack" and starts switched off.
engine::GameObject& buildStudioModel(engine::GameObject& backdrop);
